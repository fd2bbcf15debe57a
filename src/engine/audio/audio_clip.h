#pragma once

#include <string>

#include "engine/data/content.h"

/// A piece of music or a sound effect: `Resource<AudioClip>::Load("Sounds/button")`. Loading one decodes nothing.
class AudioClip {
public:
    static constexpr ResourceKind KIND{"resources", ".ogg"};

    explicit AudioClip(const std::string& file);

    /// In seconds.
    float Length() const { return length; }
    const std::string& File() const { return file; }
    /// The file's bytes, still compressed.
    const std::string& Data() const { return data; }

private:
    std::string file;
    std::string data;
    float length = 0;
};
