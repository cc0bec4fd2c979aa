#pragma once
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/World.h"

// The rule of the objects the game keeps one of for the whole run (the global state, the save
// script, the prefab pools): the first to wake becomes `instance` and is kept across scene loads;
// a later copy destroys its own scene object (at the end of the frame) and gets false, so its
// Awake can decide whether to go on.
template <class T>
bool KeepFirstInstance(engine::Ref<T>& instance, T& self) {
    if (instance != nullptr && instance.Get() != &self) {
        self.world()->Destroy(self.gameObject());
        return false;
    }
    instance = &self;
    self.world()->DontDestroyOnLoad(self.gameObject());
    return true;
}
