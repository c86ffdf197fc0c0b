#!/usr/bin/env bash
# Makes every sound of the game from sox's synthesiser, so the files carry no one else's
# recordings. Writes beside this script; run it again after changing a recipe and commit the
# results. Needs sox with the ogg/vorbis format (Debian: sox, libsox-fmt-base).
#
# Effects: mono WAV, 16-bit, 22050 Hz (the low rumble of the train at 11025 Hz), under 40 KB each.
# Music: mono Ogg Vorbis loops of four seconds whose notes all die away before the loop point.
set -euo pipefail
cd "$(dirname "$0")"

# -R: repeatable (fixed seed for the noise generators), -D: no dither, so a rerun gives the same bytes.
# The synthesiser runs at 44100 Hz (pluck needs it) and the output is resampled.
effect() {
    local name=$1 rate=$2
    shift 2
    sox -R -D -V1 -r 44100 -c 1 -n -r "$rate" -c 1 -b 16 "$name.wav" "$@"
}

# Chords: one synthesiser voice per input channel, mixed down to mono in each chain.
music() {
    local name=$1
    shift
    sox -R -D -V1 -r 44100 -c 3 -n -r 22050 -c 1 "$name.ogg" "$@"
}

effect sfx_ui_click 22050 synth 0.03 square 1800 lowpass 4000 fade 0.001 0.03 0.025 vol 0.35
effect open_pop_up 22050 synth 0.14 sine 350-1100 fade 0.005 0.14 0.08 vol 0.55
effect carton_box_open 22050 synth 0.4 brownnoise band 1200 900 tremolo 18 60 fade 0.01 0.4 0.15 vol 0.9
effect carton_box_close 22050 \
    synth 0.06 brownnoise band 1500 800 fade 0 0.06 0.05 vol 0.9 : \
    synth 0.18 sine 110-55 fade 0 0.18 0.15 vol 0.8
effect day_open 22050 \
    synth 0.1 pluck C5 vol 0.5 : synth 0.1 pluck E5 vol 0.5 : synth 0.1 pluck G5 vol 0.5 : \
    synth 0.4 pluck C6 fade 0 0.4 0.3 vol 0.5
effect placing_on_shelf 22050 synth 0.08 sine 520-360 fade 0.002 0.08 0.07 vol 0.6
effect box_drop 22050 synth 0.35 brownnoise lowpass 300 fade 0.002 0.35 0.3 vol 0.8 : \
    synth 0.12 brownnoise lowpass 500 fade 0 0.12 0.11 vol 0.6
effect train_noise 11025 synth 1.6 brownnoise lowpass 450 tremolo 3.5 70 fade 0.3 1.6 0.5 vol 0.7
effect welcome_guest 22050 synth 0.3 pluck E5 vol 0.6 : synth 0.45 pluck C5 fade 0 0.45 0.35 vol 0.6
effect cat_meme 22050 \
    synth 0.5 sawtooth 520 bend 0,700,0.18 0.22,-500,0.25 lowpass 2200 band 900 700 \
    fade 0.04 0.5 0.15 vol 0.7
effect payment_scan 22050 \
    synth 0.08 sine 1800 fade 0.003 0.08 0.005 vol 0.5 : synth 0.05 sine 2400 fade 0 0.05 0.01 vol 0.5
effect cash_register 22050 \
    synth 0.05 whitenoise highpass 2000 fade 0 0.05 0.04 vol 0.5 : \
    synth 0.45 pluck E6 fade 0 0.45 0.35 vol 0.6
effect coin 22050 \
    synth 0.07 square B5 lowpass 3000 vol 0.3 : synth 0.28 square E6 lowpass 3500 fade 0 0.28 0.25 vol 0.3
# The payment screens: a keypad beep, a bill laid down, a coin dropped, the payment done.
effect btn_press_beep 22050 synth 0.06 sine 1320 fade 0.002 0.06 0.02 vol 0.45
effect cash_throw 22050 synth 0.12 pinknoise band 2500 1500 fade 0.005 0.12 0.09 vol 0.6
effect coin_throw 22050 \
    synth 0.04 square G6 lowpass 4000 vol 0.25 : synth 0.16 sine D7 fade 0 0.16 0.14 vol 0.35
effect cash_complete 22050 \
    synth 0.08 pluck G5 vol 0.5 : synth 0.08 pluck C6 vol 0.5 : synth 0.35 pluck E6 fade 0 0.35 0.3 vol 0.5
effect level_up 22050 \
    synth 0.1 square C5 lowpass 3000 vol 0.3 : synth 0.1 square E5 lowpass 3000 vol 0.3 : \
    synth 0.1 square G5 lowpass 3000 vol 0.3 : synth 0.35 square C6 lowpass 3000 fade 0 0.35 0.3 vol 0.3
effect confetti 22050 \
    synth 0.12 whitenoise highpass 3000 fade 0 0.12 0.1 vol 0.35 : synth 0.07 pluck G6 vol 0.4 : \
    synth 0.07 pluck C7 vol 0.4 : synth 0.3 pluck E7 fade 0 0.3 0.25 vol 0.4

# C, A minor, F, G: plucked chords, one a second.
music music_main \
    synth 1 pluck C4 pluck E4 pluck G4 remix - vol 0.5 : \
    synth 1 pluck A3 pluck C4 pluck E4 remix - vol 0.5 : \
    synth 1 pluck F3 pluck A3 pluck C4 remix - vol 0.5 : \
    synth 1 pluck G3 pluck B3 pluck D4 remix - vol 0.5
# D minor 7, G 7, C major 7, A minor: soft sine pads with a slow swell.
music music_store \
    synth 1 sine D4 sine F4 sine C5 remix - fade 0.15 1 0.3 tremolo 5 20 vol 0.35 : \
    synth 1 sine G3 sine B3 sine F4 remix - fade 0.15 1 0.3 tremolo 5 20 vol 0.35 : \
    synth 1 sine C4 sine E4 sine B4 remix - fade 0.15 1 0.3 tremolo 5 20 vol 0.35 : \
    synth 1 sine A3 sine C4 sine E4 remix - fade 0.15 1 0.3 tremolo 5 20 vol 0.35
# F, E minor, D minor, C: a brighter plucked walk down for the afternoon.
music music_noon \
    synth 1 pluck F4 pluck A4 pluck C5 remix - vol 0.5 : \
    synth 1 pluck E4 pluck G4 pluck B4 remix - vol 0.5 : \
    synth 1 pluck D4 pluck F4 pluck A4 remix - vol 0.5 : \
    synth 1 pluck C4 pluck E4 pluck G4 remix - vol 0.5
# A minor, F major 7, C, E minor: low sine pads for the evening.
music music_evening \
    synth 1 sine A2 sine C3 sine E3 remix - fade 0.2 1 0.35 tremolo 3 15 vol 0.35 : \
    synth 1 sine F2 sine A2 sine E3 remix - fade 0.2 1 0.35 tremolo 3 15 vol 0.35 : \
    synth 1 sine C3 sine E3 sine G3 remix - fade 0.2 1 0.35 tremolo 3 15 vol 0.35 : \
    synth 1 sine E2 sine G2 sine B2 remix - fade 0.2 1 0.35 tremolo 3 15 vol 0.35
