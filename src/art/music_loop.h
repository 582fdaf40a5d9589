#pragma once

#include "art/synth.h"

namespace art {

// The menus' music rendered from its score: a soft pad, a round bass, a bell-like tune with an
// echo, and a plucked accompaniment in the answering phrases. Its length is the score's, and it
// loops without a seam.
synth::Track musicTrack();

}  // namespace art
