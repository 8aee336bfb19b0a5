#pragma once

// The look every window was laid out in, set once at start for the whole
// program: the narrow 8-point sans serif (also standing in for the font a
// few captions name), the program's style, and its own icon, which every
// window, sub-window and dialog shows unless it sets one of its own.
void applyProgramLook();
