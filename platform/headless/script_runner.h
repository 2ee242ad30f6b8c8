// The headless runner: runs the app's screens on the null host, driven line by line by a
// script (commands: open, frame, type, select, press, key, platform, locale, precision,
// print, expect, ads). What the app asks of the platform is written to `out` as "@" lines as it happens.
//   exit status 0: the script ran to its end, or the app quit;
//               1: an `expect` did not hold;
//               2: the script itself is wrong (the message on `err` names the line), or it
//                  cannot be read;
//               3: the output cannot be written.
#pragma once

#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/layout.h"
#include "platform/null_host.h"  // QuoteText

namespace engcalc {

int RunScript(std::istream& script, std::ostream& out, std::ostream& err,
              std::span<const ScreenLayout* const> screens);

// Splits one script line into words ("" quoting with \" \\ \t \n \r \v \f). Returns false
// with `error` set when the line cannot be split.
bool SplitScriptLine(std::string_view line, std::vector<std::string>& words, std::string& error);


// A word of the script quoted for an error message: as QuoteText, and every other control
// character (or byte that is not UTF-8) as \xHH, cut after 80 characters with "…", so that no
// word can flood the terminal or reach it as an escape sequence.
std::string MessageWord(std::string_view word);

}  // namespace engcalc
