#pragma once

class Output;

// The fourteen point files "c:\torvela_demo\<full name>.rnd", one record per point.
void writePointFiles(Output &out);
