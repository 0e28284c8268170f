#pragma once

#include <string>

/// Music and effects, by asset name. Without a sound device everything is silent but keeps its state.
namespace simmer::audio {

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
void setEffectsVolume(float volume);

} // namespace simmer::audio
