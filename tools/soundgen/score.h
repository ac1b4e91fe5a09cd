#pragma once

// Music as a step grid, one line of tokens per instrument per pattern, patterns chained by a song.
//
//   tempo 120             beats per minute          steps 4      grid steps per beat
//   swing 0.1             late share of odd steps   loop on|off  on: the song repeats seamlessly
//   tail 2                seconds after a song that plays once
//   echo 0.75 0.35        echo delay in beats, feedback
//   lowpass 9000          brightness of the whole mix, Hz
//   instrument NAME WAVE key=value...   a layer (synth.h) plus echo= arp= gate=
//   instrument NAME kit gain= pan= echo=   drums, letters of the kit file
//   pattern NAME          then lines "NAME tokens...", "|" only guides the eye, "X*4" is X X X X
//   pattern NAME like P   starts from P's voices; each voice written here replaces P's
//   song A A B+2 C*2      patterns in order, +N/-N transposes, *N repeats
//
// Tokens: "C4" "F#3" "Bb2" a note, "C4:maj" a chord (arpeggiated when the instrument has arp=),
// "-" holds, "." rests; "!" after a note or drum letter accents it, "?" softens it. On a kit the
// token is drum letters ("KH"); lower case is soft.

#include "synth.h"

#include <string>
#include <vector>

namespace soundgen {

struct Instrument {
    std::string name;
    bool kit = false;
    Layer tone;      // freq and dur are set by each note
    double echo = 0; // share sent to the echo
    double arp = 0;  // seconds per chord step; 0: chord notes sound together
    double gate = 1; // share of the written length that sounds
};

struct Hit {
    char drum;
    double velocity;
};

struct Event {
    int instrument = 0;
    int step = 0, length = 1;
    std::vector<int> notes; // MIDI numbers; empty on a kit
    std::vector<Hit> hits;  // kit only
    double velocity = 1;
};

struct Score {
    double tempo = 120, stepsPerBeat = 4, swing = 0;
    bool loop = true;
    double tail = 1.5;
    double echoBeats = 0.75, echoFeedback = 0.3;
    double lowpass = 12000;
    std::vector<Instrument> instruments;
    std::vector<Event> events;
    int steps = 0;

    double stepTime(int step) const; // seconds from the start
    double length() const { return stepTime(steps); }
};

// `kitLetters` are the drum letters a kit token may use. Throws Error naming file and line.
Score parseScore(const std::string& path, const std::string& kitLetters);

} // namespace soundgen
