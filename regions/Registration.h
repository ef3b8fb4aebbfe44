#pragma once

// Makes the region picker and the seven region windows known by name.
void registerRegionForms();
