#pragma once

class Output;

// brenmoor's back chart, its label pictures cut from it, and its icon.
void writeBackChartPictures(Output &out);
