#pragma once
#include <string>
#include <vector>

namespace engine {

// What the game asks of the browser page it runs in. Outside the browser build these are the
// desktop's answers: not touch-first, nothing to persist, no address arguments.
class WebHost {
public:
    // Whether the game runs in a browser.
    static bool InBrowser();
    // Whether the browser is a touch-first one (a phone or a tablet): a coarse primary pointer
    // and touch points.
    static bool TouchFirst();
    // Device pixels per CSS pixel of the page (the browser's devicePixelRatio); 1 outside it.
    static float PixelRatio();
    // Copies the data folder to the browser's persistent storage soon (the page gathers the
    // requests of one frame into one copy). Called after every file the game writes there.
    static void PersistSaves();
    // Whether this run is the page's rehearsal: its battle played again, unseen, in a worker of
    // the page, so that the code it calls is compiled before the page's own battle calls it.
    static bool Rehearsing();
    // Tells the page the seed its battle was started with, so that its rehearsal plays the same
    // battle when the address names none (the fighters a seed draws included).
    static void NoteSeed(const std::string& seed);
    // Tells the page a sound has started on the sound output: the clip, what it sounds like (its
    // stand-in's kind, or "file"), the volume it plays at and how long it lasts (seconds). The
    // page keeps the list with the time of each (Module.inkstormSounds), so what the output
    // carries can be laid beside what the game played.
    static void NoteSound(const std::string& clip, const char* kind, float volume, float seconds);
    // The launcher's options from the page's address: "?mode=群雄大战&own=Olvren&phone-layout"
    // gives {"--mode", "群雄大战", "--own", "Olvren", "--phone-layout"} (values decoded).
    static std::vector<std::string> AddressArguments();
    // The same from an address's query part (with or without the leading "?"), decoded: the
    // browser build reads its own address through this.
    static std::vector<std::string> ArgumentsFromQuery(const std::string& query);
};

}  // namespace engine
