#pragma once

// The values the whole main program shares; every other value belongs to
// one window. 0 at start but for those the main window's load sets.
struct ProgramState {
    int meridian_no = 0;            // 0 nothing chosen, else 1-14
    int point_no = 0;               // 0 nothing chosen, else the record number
    int pic_type = 0;               // 1 WHO map, 2 enlarged map
    int auto_interval[2] = {0, 0};  // point stepping, flow tour (ms)
    int tour_step = 0;              // guided tour step, 0 when none runs
};

ProgramState &program();
