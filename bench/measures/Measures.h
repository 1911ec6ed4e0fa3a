#pragma once

namespace dorplet {

/// Each prints its rows of the report, and throws when it cannot take them. bench/README.md says what they mean.
void measureStart();
void measureFrames();
void measureBrowser();
void measureIdle();
void measureMemory();
void measureGrowth();
void measureDownload();
void measureText();

} // namespace dorplet
