/*
 * Sends tones and bells to the machine's front end, with 0 hertz standing for silence.
 */
#include "platform/speaker.h"

#include "platform/machine.h"

namespace zuv {

void Sound(int hertz) { TheMachine().front_end->Tone(hertz); }

void NoSound() { Sound(0); }

void Tone(int hertz, Duration length) {
    Sound(hertz);
    Delay(length);
    NoSound();
}

void Bell() { TheMachine().front_end->Bell(); }

}  // namespace zuv
