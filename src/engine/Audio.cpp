/*
 * Plays music and effects through SDL_mixer, and keeps what the game asked for apart from what the
 * device does. The wanted music and volumes live in State, which is updated with or without a
 * device. openDevice applies that state and starts the music that should be playing; closeDevice
 * frees the sounds but leaves the state for the next opening. Effects are loaded once per name and
 * addressed by ids, which a table maps to mixer channels.
 */
#include "engine/Audio.h"

#include "base/Lifetime.h"
#include "base/Log.h"
#include "engine/Assets.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>

namespace simmer::audio {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 16;
constexpr int kEveryChannel = -1;
constexpr int kAnyFreeChannel = -1;
constexpr int kForever = -1;

using Chunk = std::unique_ptr<Mix_Chunk, decltype([](Mix_Chunk* chunk) { Mix_FreeChunk(chunk); })>;
using Music = std::unique_ptr<Mix_Music, decltype([](Mix_Music* music) { Mix_FreeMusic(music); })>;

struct Mixer {
    State state;
    std::function<void(const std::string&)> observer;
    bool isOpen = false;
    Music music;
    // Owns the loaded effects. A null entry is a file that could not be loaded, kept so that it is
    // not tried and logged again until the device closes.
    std::map<std::string, Chunk> effects;
    // The id last started on each channel, 0 for none. An id stays after its sound has ended,
    // until another effect takes the channel.
    std::array<unsigned, kChannels> effectOnChannel{};
    unsigned lastEffectId = 0;
};

Mixer& mixer()
{
    return immortal<Mixer>();
}

int mixerVolume(float volume)
{
    // Expects 0 to 1, which the setters ensure by clamping; 0.5 becomes 64 of 128.
    return static_cast<int>(volume * MIX_MAX_VOLUME);
}

/// Counts a sound as missing also when there is no device, so that silent runs notice it.
std::string findSound(const std::string& name)
{
    std::string path = assets::resolve(name);
    if (path.empty())
        assets::noteMissing(name);
    return path;
}

void announce(const std::string& name)
{
    if (mixer().observer)
        mixer().observer(name);
}

void startMusic()
{
    const std::string path = findSound(state().music);
    if (!mixer().isOpen)
        return;
    // The new music is loaded before reset frees the old one, and freeing music also halts it.
    mixer().music.reset(Mix_LoadMUS(path.c_str()));
    // Here 1 means play once, whereas the loop count for a channel in playEffect is 0 for that.
    if (!mixer().music || Mix_PlayMusic(mixer().music.get(), state().musicLoops ? kForever : 1) != 0)
        logLine("Cannot play {}: {}", state().music, Mix_GetError());
}

Mix_Chunk* loadEffect(const std::string& name)
{
    auto& effects = mixer().effects;
    if (const auto known = effects.find(name); known != effects.end())
        return known->second.get();
    const std::string path = findSound(name);
    // Nothing is stored without a device, so the effect is loaded properly once one is open.
    if (!mixer().isOpen)
        return nullptr;
    Chunk chunk(Mix_LoadWAV(path.c_str()));
    if (!chunk)
        logLine("Cannot play {}: {}", name, Mix_GetError());
    return effects.emplace(name, std::move(chunk)).first->second.get();
}

// Does nothing for an id that holds no channel. Id 0 must be excluded, as it would match an unused
// channel. Without a device the table is all zeros, so callers need not test isOpen.
template <class Operation>
void onChannelOf(unsigned id, Operation operation)
{
    const auto& ids = mixer().effectOnChannel;
    if (const auto found = std::ranges::find(ids, id); id != 0 && found != ids.end())
        operation(static_cast<int>(found - ids.begin()));
}

} // namespace

bool openDevice()
{
    if (mixer().isOpen)
        return true;
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!hasDriver || Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) != 0) {
        // Logged before the subsystem is closed, which could replace the error text. Only a
        // successful start is undone, since SDL counts them.
        logLine("Playing without sound: {}", SDL_GetError());
        if (hasDriver)
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // Set first, because the volume setters and startMusic leave the mixer alone while it is
    // false.
    mixer().isOpen = true;
    // As many channels as the table has entries. The effects volume is set afterwards, as it
    // applies to channels that exist.
    Mix_AllocateChannels(kChannels);
    setMusicVolume(state().musicVolume);
    setEffectsVolume(state().effectsVolume);
    // No music is loaded at this point, so the answer comes from the state alone. Paused music is
    // left for resumeMusic to start.
    if (isMusicPlaying())
        startMusic();
    return true;
}

void closeDevice()
{
    if (!mixer().isOpen)
        return;
    mixer().isOpen = false;
    // Music and effects must be freed while the mixer is still open.
    mixer().music.reset();
    mixer().effects.clear();
    mixer().effectOnChannel = {};
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void playMusic(const std::string& name, bool loop)
{
    State& told = mixer().state;
    // The state comes first, since startMusic reads the name and the looping from it.
    told.music = name;
    told.musicLoops = loop;
    told.musicPaused = false;
    announce(name);
    startMusic();
}

void stopMusic()
{
    mixer().state.music.clear();
    mixer().state.musicPaused = false;
    mixer().music.reset();
}

void pauseMusic()
{
    // With no music chosen there is nothing to pause, and a later resumeMusic returns at once.
    mixer().state.musicPaused = !state().music.empty();
    if (mixer().music)
        Mix_PauseMusic();
}

// Music that was paused without being loaded, for instance because the device was reopened
// meanwhile, starts from its beginning.
void resumeMusic()
{
    if (!std::exchange(mixer().state.musicPaused, false))
        return;
    if (mixer().music)
        Mix_ResumeMusic();
    else
        startMusic();
}

bool isMusicPlaying()
{
    // Without loaded music the state decides, so a silent run counts its music as playing until it
    // is stopped or paused. With loaded music, a piece that has run out counts as ended.
    return !state().music.empty() && !state().musicPaused && (!mixer().music || Mix_PlayingMusic());
}

void setMusicVolume(float volume)
{
    // Kept even without a device; openDevice passes it on.
    mixer().state.musicVolume = std::clamp(volume, 0.0f, 1.0f);
    if (mixer().isOpen)
        Mix_VolumeMusic(mixerVolume(state().musicVolume));
}

void preloadEffect(const std::string& name)
{
    loadEffect(name);
}

unsigned playEffect(const std::string& name, bool loop)
{
    // The caller gets a new id even if nothing can be played, and stopping or pausing such an id
    // has no effect.
    const unsigned id = ++mixer().lastEffectId;
    announce(name);
    // With every channel busy the mixer gives -1 and the id is not entered. Otherwise it replaces
    // the id of the channel's earlier effect, which can then no longer be addressed.
    if (Mix_Chunk* chunk = loadEffect(name))
        if (const int channel = Mix_PlayChannel(kAnyFreeChannel, chunk, loop ? kForever : 0); channel >= 0)
            mixer().effectOnChannel.at(channel) = id;
    return id;
}

void stopEffect(unsigned id)
{
    onChannelOf(id, Mix_HaltChannel);
}

void pauseEffect(unsigned id)
{
    onChannelOf(id, Mix_Pause);
}

void resumeEffect(unsigned id)
{
    onChannelOf(id, Mix_Resume);
}

void stopAllEffects()
{
    if (mixer().isOpen)
        Mix_HaltChannel(kEveryChannel);
}

void resumeAllEffects()
{
    if (mixer().isOpen)
        Mix_Resume(kEveryChannel);
}

void setEffectsVolume(float volume)
{
    mixer().state.effectsVolume = std::clamp(volume, 0.0f, 1.0f);
    if (mixer().isOpen)
        Mix_Volume(kEveryChannel, mixerVolume(state().effectsVolume));
}

const State& state()
{
    return mixer().state;
}

void setObserver(std::function<void(const std::string&)> observer)
{
    mixer().observer = std::move(observer);
}

} // namespace simmer::audio
