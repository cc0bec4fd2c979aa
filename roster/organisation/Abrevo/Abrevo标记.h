#pragma once
#include "fighter/纯特效脚本.h"

// The iron-sand mark that rides on a character hit by Abrevo's marking boxes; Abrevo finds it among
// the character's children to tell a marked character and to take the mark back.
class Abrevo标记 : public 纯特效脚本 {
    ENGINE_COMPONENT(Abrevo标记)
};
