# What a publisher sets for a build of their own. The values reach the code through base/BuildSettings.h.
set(SIMMER_VALUE_KEY "SimmerStreetDevValueKey1" CACHE STRING "24 characters; enciphers amounts, the profile and the caches")
set(SIMMER_ID_SALT "SimmerStreetDevSalt1" CACHE STRING "20 characters; salts the hash of a linked account's id")
set(SIMMER_SERVER_HOST "game.example.com" CACHE STRING "Host name of the game server")
set(SIMMER_INTERSTITIAL_PLACEMENT "dev-interstitial" CACHE STRING "Placement id of the full-screen ads")
set(SIMMER_POPULARITY_LEADERBOARD "dev-popularity" CACHE STRING "Play-services id of the popularity leaderboard")
set(SIMMER_NEIGHBORS_LEADERBOARD "dev-neighbors" CACHE STRING "Play-services id of the neighbours leaderboard")
foreach(level 5 10 25 50 99)
    set(SIMMER_LEVEL_${level}_ACHIEVEMENT "dev-level-${level}" CACHE STRING "Play-services id for reaching level ${level}")
endforeach()
set(SIMMER_STORE_LINK "https://example.com/simmerstreet/download" CACHE STRING "Where a desktop rates and updates the game")

string(LENGTH "${SIMMER_VALUE_KEY}" key_length)
string(LENGTH "${SIMMER_ID_SALT}" salt_length)
if(NOT key_length EQUAL 24 OR NOT salt_length EQUAL 20)
    message(FATAL_ERROR "SIMMER_VALUE_KEY must have 24 characters and SIMMER_ID_SALT 20")
endif()

configure_file(src/base/BuildSettings.h.in generated/base/BuildSettings.h @ONLY)
