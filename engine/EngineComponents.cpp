// The engine's own components, registered by name so that content can name them.
// Transform needs no entry: every object has one, and content sets it through position,
// rotation and scale (or a `Transform:` component entry).
#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/BoxTrigger.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/ComponentRegistry.h"
#include "engine/FilmPlayer.h"
#include "engine/ParticleSource.h"
#include "engine/RectTransform.h"
#include "engine/Body.h"
#include "engine/ScreenEffects.h"
#include "engine/ShapeMask.h"
#include "engine/SpriteView.h"
#include "engine/TextMesh.h"
#include "engine/UIButton.h"
#include "engine/UIDragArea.h"
#include "engine/UIImage.h"
#include "engine/UISlider.h"
#include "engine/UIText.h"
#include "engine/UIToggle.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Animator);
ENGINE_REGISTER_COMPONENT(AudioSource);
ENGINE_REGISTER_COMPONENT(BoxTrigger);
ENGINE_REGISTER_COMPONENT(Camera);
ENGINE_REGISTER_COMPONENT(Canvas);
ENGINE_REGISTER_COMPONENT(FilmPlayer);
ENGINE_REGISTER_COMPONENT(ParticleSource);
ENGINE_REGISTER_COMPONENT(RectTransform);
ENGINE_REGISTER_COMPONENT(Body);
ENGINE_REGISTER_COMPONENT(ScreenEffects);
ENGINE_REGISTER_COMPONENT(ShapeMask);
ENGINE_REGISTER_COMPONENT(SpriteView);
ENGINE_REGISTER_COMPONENT(TextMesh);
ENGINE_REGISTER_COMPONENT(UIButton);
ENGINE_REGISTER_COMPONENT(UIDragArea);
ENGINE_REGISTER_COMPONENT(UIImage);
ENGINE_REGISTER_COMPONENT(UISlider);
ENGINE_REGISTER_COMPONENT(UIText);
ENGINE_REGISTER_COMPONENT(UIToggle);

// The content loader calls this, so that whoever loads content links this file (and with it
// the registrations above) even when the engine library is not linked whole.
bool EngineComponentsRegistered() {
    return Animator_registered_ && AudioSource_registered_ && BoxTrigger_registered_ &&
           Camera_registered_ && Canvas_registered_ && FilmPlayer_registered_ && ParticleSource_registered_ && RectTransform_registered_ && Body_registered_ &&
           ScreenEffects_registered_ && ShapeMask_registered_ && SpriteView_registered_ && TextMesh_registered_ &&
           UIButton_registered_ && UIDragArea_registered_ && UIImage_registered_ && UISlider_registered_ &&
           UIText_registered_ && UIToggle_registered_;
}

}  // namespace engine
