#pragma once

#include <string>
#include <vector>

namespace simmer {

/// All of the game's sound goes through here. Names come without extension: "Sounds/Button", "Background".
class AudioManager {
public:
    static constexpr int kNoEffect = -1;

    static AudioManager& getInstance();

    void setSoundsExtension(const std::string& extension) { soundsExtension_ = extension; }
    void setMusicExtension(const std::string& extension) { musicExtension_ = extension; }
    void setSoundsVolume(float volume) { soundsVolume_ = volume; }
    void setMusicVolume(float volume);
    float getMusicVolume() const { return musicVolume_; }

    /// The effect's id, or kNoEffect while effects are off.
    int PlaySoundEffect(const std::string& name);
    int PlaySoundEffect(const std::string& name, float volume);
    void StopSoundEffect(int id);
    void PauseSoundEffect(int id);
    void ResumeSoundEffect(int id);
    void PreloadSounds(const std::vector<std::string>& names);
    /// Stops the effects, not the music.
    void StopAll();
    void ResumeAll();

    void PlayBackgroundMusic(const std::string& name);
    void StopBackgroundMusic();
    void PauseBackgroundMusic();
    /// Starts the last track from its beginning, even when it was stopped.
    void ResumeBackgroundMusic() { PlayBackgroundMusic(musicName_); }
    /// Playing or paused.
    bool isMusicStarted() const { return musicStarted_; }

private:
    float soundsVolume_ = 1.0f;
    float musicVolume_ = 1.0f;
    std::string soundsExtension_ = ".mp3";
    std::string musicExtension_ = ".mp3";
    std::string musicName_;
    bool musicStarted_ = false;
};

} // namespace simmer
