/*
 * Keeps the compressed file in memory and opens it once to learn its length.
 */
#include "engine/audio/audio_clip.h"

#include "engine/audio/vorbis_reader.h"
#include "engine/scene/world.h"

AudioClip::AudioClip(const std::string& file) : file(file), data(Service<Content>().Read(file)) {
    const VorbisReader reader(data);
    // 88200 frames at a rate of 44100 last 2 s.
    length = static_cast<float>(reader.FrameCount()) / static_cast<float>(reader.Rate());
}
