#pragma once
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/AudioDevice.h"
#include "engine/AudioMix.h"
#include "engine/SilentAudioDevice.h"
#include "engine/SoundSynth.h"

struct Mix_Chunk;

namespace engine {

// Plays clips with SDL2_mixer. A clip `name` is the file <content dir>/audio/<name>.wav, or .ogg
// (content dir: engine/ContentDir.h); files are loaded once and kept. A one-shot clip without a
// file plays its stand-in (SoundClipLibrary::StandIn): the sound of its kind in the clip's own
// voice (SoundVoice::Of its name), made in the output's own format (AudioMix::Convert) when it
// first plays, and kept. A clip with neither (one warning per name), a looping clip without a
// file (music stays silent unless it has one), or every clip when no sound device opened, keeps
// its clock silently like the headless player: it "plays" for the length SoundClipLibrary knows.
// Pausing holds the mixer channel (or the silent clock) where it is.
//
// The mix never clips: every chunk is kept at AudioMix::kHeadroom of its level (a stand-in also
// at its kind's SoundSynth::Level), and a SoftLimiter on the mixer's finished sum gives the level
// back. The limiter runs on the audio thread only; the chunks are scaled before they first play.
//
// Preloaded clips are readied in the order given, a few at a time: as many as fit in
// kPreloadSeconds, at least one, in each frame (Update), or in the browser in tasks of their own
// between the page's frames (a timer loop), so a battle's sounds are loaded over its opening
// instead of in the frames where they first play (a clip asked for before its turn is loaded when
// it plays, as any other). Only the browser makes the stand-ins ahead too, where a stand-in's
// making is a long frame; natively it is a few million instructions (about a millisecond), and a
// battle's lists name many more stand-ins than it plays (each kept once made: megabytes), so
// natively a stand-in is made when it first plays.
class SdlAudioDevice : public AudioDevice {
public:
#ifdef __EMSCRIPTEN__
    static constexpr bool kStandInsAhead = true;
#else
    static constexpr bool kStandInsAhead = false;
#endif
    static constexpr int kChannels = 32;
    static constexpr double kPreloadSeconds = 0.002;  // of a frame's time spent readying preloads

    SdlAudioDevice();
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    int Play(const std::string& clip, float volume, bool loop) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    bool IsPlaying(int voice) const override;
    void Pause(int voice) override;
    void Resume(int voice) override;
    void Update(float seconds) override;
    void Preload(const std::string& clip) override;
    bool Preloads() const override { return opened_; }
    // Clips preloaded but not readied yet.
    size_t PreloadsWaiting() const { return preloads_.size(); }

    bool opened() const { return opened_; }
    // Whether the limiter sits on the mix (the output is 16-bit, as the device is opened).
    bool limited() const { return limiter_ != nullptr; }
    // The mixer channel a voice sounds on, or -1 when it plays silently (or is unknown).
    int ChannelOf(int voice) const;

private:
    struct Voice {
        int channel = -1;      // a mixer channel, or -1 for a silent voice
        int silentVoice = -1;  // the voice of silent_ otherwise
    };
    Mix_Chunk* FileChunk(const std::string& clip);
    // Whether the sound folder may hold a file for `clip` (listed once per folder: a clip the
    // listing lacks is not looked for file by file).
    bool MayHaveFile(const std::string& clip);
    Mix_Chunk* Load(const std::string& clip, bool loop);
    Mix_Chunk* Generated(const std::string& clip, SoundKind kind);
    bool VoicePlays(const Voice& voice) const;
    // Tells the page (in the browser) that `clip` started on a mixer channel: its kind, volume and length.
    void NoteStarted(const std::string& clip, const Mix_Chunk* chunk, float volume, bool loop);
    // Readies preloaded clips for up to kPreloadSeconds (at least one); false once none wait.
    bool ReadyPreloads();

    bool opened_ = false;
    std::map<std::string, Mix_Chunk*> chunks_;  // nullptr: no file
    std::map<std::string, Mix_Chunk*> generated_;  // the stand-ins by clip, made when first played
    std::unique_ptr<SoftLimiter> limiter_;          // used by the audio thread once installed
    float headroom_ = 1;                            // of a chunk's level it is kept at
    int frequency_ = 0, outputChannels_ = 0;        // the 16-bit output's, when it is 16-bit
    std::set<std::string> warnedNoSound_;
    std::string listedFolder_;               // the sound folder audioFiles_ lists
    bool folderListed_ = false;
    std::set<std::string> audioFiles_;      // the names of its files
    std::deque<std::string> preloads_;  // waiting to be readied, first first
    std::set<std::string> preloading_;  // the names in preloads_
    std::map<int, Voice> voices_;
    int nextVoice_ = 0;
    SilentAudioDevice silent_;
    bool warnedChannelsFull_ = false;
};

}  // namespace engine
