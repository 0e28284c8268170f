/*
 * Adds the file extensions and volume settings to the game's sound calls and hands them to the
 * audio engine. Effects are identified by the id that playing returns; music is a single track
 * whose name and started flag are kept here. Stopping clears the flag but not the name, which is
 * what lets the track be resumed later.
 */
#include "platform/AudioManager.h"

#include "base/Lifetime.h"
#include "engine/Audio.h"

#include <algorithm>
#include <utility>

namespace simmer {

namespace {

// Below this volume an effect counts as switched off and the engine is not called.
constexpr float kQuietest = 0.01f;

int playEffectAt(const std::string& file, float volume)
{
    audio::setEffectsVolume(volume);
    return static_cast<int>(audio::playEffect(file));
}

} // namespace

AudioManager& AudioManager::getInstance()
{
    return immortal<AudioManager>();
}

void AudioManager::setMusicVolume(float volume)
{
    musicVolume_ = volume;
    // Without music the value is only stored; PlayBackgroundMusic applies it when a track starts.
    if (musicStarted_)
        audio::setMusicVolume(volume);
}

int AudioManager::PlaySoundEffect(const std::string& name)
{
    return soundsVolume_ < kQuietest ? kNoEffect : playEffectAt(name + soundsExtension_, soundsVolume_);
}

int AudioManager::PlaySoundEffect(const std::string& name, float volume)
{
    volume = std::clamp(volume, 0.0f, 1.0f);
    // The given volume and the setting are multiplied for this test: 0.05 at a setting of 0.1
    // makes 0.005, which returns kNoEffect.
    return volume * soundsVolume_ < kQuietest ? kNoEffect : playEffectAt(name + soundsExtension_, volume);
}

void AudioManager::StopSoundEffect(int id)
{
    audio::stopEffect(static_cast<unsigned>(id));
}

void AudioManager::PauseSoundEffect(int id)
{
    audio::pauseEffect(static_cast<unsigned>(id));
}

void AudioManager::ResumeSoundEffect(int id)
{
    audio::resumeEffect(static_cast<unsigned>(id));
}

void AudioManager::PreloadSounds(const std::vector<std::string>& names)
{
    for (const std::string& name : names)
        audio::preloadEffect(name + soundsExtension_);
}

void AudioManager::StopAll()
{
    audio::stopAllEffects();
}

void AudioManager::ResumeAll()
{
    audio::resumeAllEffects();
    ResumeBackgroundMusic();
}

void AudioManager::PlayBackgroundMusic(const std::string& name)
{
    // When resuming, name refers to musicName_ itself, so stopping must not clear that member.
    StopBackgroundMusic();
    musicName_ = name;
    musicStarted_ = true;
    audio::playMusic(musicName_ + musicExtension_, true);
    audio::setMusicVolume(musicVolume_);
}

void AudioManager::StopBackgroundMusic()
{
    // Taking the flag down in the same step keeps a second stop from reaching the engine.
    if (std::exchange(musicStarted_, false))
        audio::stopMusic();
}

void AudioManager::PauseBackgroundMusic()
{
    // The flag stays up, so paused music still counts as started.
    if (musicStarted_)
        audio::pauseMusic();
}

} // namespace simmer
