#pragma once

#include "engine/Audio.h"

#include <string>
#include <utility>
#include <vector>

namespace simmer::test {

/// Notes every effect and piece of music that starts while it lives, by full name ("Sounds/Button.ogg").
class SoundRecorder {
public:
    SoundRecorder()
    {
        audio::setObserver([this](const std::string& name) { names_.push_back(name); });
    }
    ~SoundRecorder() { audio::setObserver({}); }
    SoundRecorder(const SoundRecorder&) = delete;
    SoundRecorder& operator=(const SoundRecorder&) = delete;

    /// What has been played since the last call.
    std::vector<std::string> take() { return std::exchange(names_, {}); }

private:
    std::vector<std::string> names_;
};

} // namespace simmer::test
