#pragma once

class Output;

// The point pages of "c:\torvela_demo\html\", the start page, the
// placeholder page, the glossary page and the two empty user folders.
void writePages(Output &out);
