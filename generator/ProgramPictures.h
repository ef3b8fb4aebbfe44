#pragma once

class Output;

// The picture files beside the program: point pictures ("\K\"), label
// strips ("\Y\"), maps and bone measures ("\pic\"), classical-text pages
// and readings ("\koten\").
void writeProgramPictures(Output &out);
