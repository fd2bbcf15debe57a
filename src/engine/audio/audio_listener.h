#pragma once

#include "engine/scene/component.h"

template <class T>
class Type;

/// The ears, usually on the camera. Of several that are enabled the latest hears; with none, no sound has a place.
class AudioListener : public Component {
public:
    static void Describe(Type<AudioListener>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
};
