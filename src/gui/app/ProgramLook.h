#pragma once

// The look every window was laid out in, set once at start for the whole
// program: the narrow 8-point sans serif (also standing in for the font a
// few captions name) and the program's style.
void applyProgramLook();
