#pragma once

#include <functional>
#include <string>

/// Music and effects, by asset name. Without a sound device everything is silent but keeps its state.
namespace simmer::audio {

/// Nothing is heard until the device is open. False, with a log line, when there is none.
bool openDevice();
/// Stops the mixer's thread too. Music that is still meant to play starts over when the device opens again.
void closeDevice();

void playMusic(const std::string& name, bool loop);
void stopMusic();
void pauseMusic();
void resumeMusic();
bool isMusicPlaying();
/// Volumes run from 0 to 1.
void setMusicVolume(float volume);

void preloadEffect(const std::string& name);
/// Returns an id for stopEffect().
unsigned playEffect(const std::string& name, bool loop = false);
void stopEffect(unsigned id);
void pauseEffect(unsigned id);
void resumeEffect(unsigned id);
void stopAllEffects();
void resumeAllEffects();
void setEffectsVolume(float volume);

/// What the player has been told, whether or not it can be heard.
struct State {
    /// Empty when stopped.
    std::string music;
    bool musicLoops = false;
    bool musicPaused = false;
    float musicVolume = 1;
    float effectsVolume = 1;
};
const State& state();

/// Hears the name of every effect and piece of music as it is started.
void setObserver(std::function<void(const std::string& name)> observer);

} // namespace simmer::audio
