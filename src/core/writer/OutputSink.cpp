// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/writer/OutputSink.h"

#include "core/parallel/Tuning.h"

namespace {

// Bytes gathered before a chunk is handed on to a sink that writes it out
// at once.
constexpr qsizetype ChunkBytes = qsizetype(64) * 1024;

} // namespace

qsizetype OutputSink::chunkBytes() const
{
    return ChunkBytes;
}

qsizetype HandedOnChunks::chunkBytes() const
{
    return PartChunkBytes;
}
