#pragma once

class Output;

// The content of the secondary windows: the pathology file and the
// pictures stored with the clock, book and indication-search windows.
void writeWindowContent(Output &out);
