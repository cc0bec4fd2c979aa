#pragma once
#include <cstdint>

namespace engine {

// Grows whenever an object is switched on or off, moved under another parent or one of its
// components enabled or disabled: while it stands still (and no object was made or given up, see
// ObjectStamp), every object shows what it showed. For what keeps an answer worked out from what
// is shown.
class Switches {
public:
    static uint64_t Count() { return count_; }
    static void Note() { ++count_; }

private:
    static inline uint64_t count_ = 0;
};

}  // namespace engine
