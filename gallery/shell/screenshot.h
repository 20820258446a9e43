#pragma once

#include <string>

namespace trovana::gallery {

// Writes a PNG file of all the thread's windows that are on the screen, with their frames.
void SaveScreenshot(const std::wstring& fileName);

}  // namespace trovana::gallery
