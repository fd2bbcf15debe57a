/*
 * Decodes Ogg Vorbis bytes held in memory through one stb_vorbis decoder. The constructor reads
 * the format once and refuses what has no sound or more than two channels. Seek and Read share the
 * decoder's position, so a Read goes on where the last call left off.
 */
#include "engine/audio/vorbis_reader.h"

#include <algorithm>
#include <stdexcept>

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

VorbisReader::VorbisReader(std::string_view bytes)
    : decoder(stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                     static_cast<int>(bytes.size()), nullptr, nullptr),
              stb_vorbis_close) {
    if (!decoder) throw std::runtime_error("not a readable Ogg Vorbis file");
    const stb_vorbis_info info = stb_vorbis_get_info(decoder.get());
    channels = info.channels;
    rate = static_cast<int>(info.sample_rate);
    frameCount = static_cast<int>(stb_vorbis_stream_length_in_samples(decoder.get()));
    if (channels > 2) throw std::runtime_error("a sound must be mono or stereo");
    if (frameCount <= 0 || rate <= 0) throw std::runtime_error("the file holds no sound");
}

void VorbisReader::Seek(int frame) {
    if (frame <= 0) {
        stb_vorbis_seek_start(decoder.get());
    } else {
        // A frame past the end lands on the last one.
        stb_vorbis_seek(decoder.get(), static_cast<unsigned>(std::min(frame, frameCount - 1)));
    }
}

std::size_t VorbisReader::Read(std::span<std::int16_t> samples) {
    const int frames = stb_vorbis_get_samples_short_interleaved(decoder.get(), channels, samples.data(),
                                                                static_cast<int>(samples.size()));
    // The decoder counts frames but callers count samples, so 100 stereo frames return 200.
    return static_cast<std::size_t>(frames) * channels;
}
