#pragma once

// Where the help for a topic is, worked out once for every backend: the
// HTML page that stands for the program's help file (the program's path
// with ".HLP"), and the topic's anchor in it. A backend only opens the page
// at the anchor.

#include <cstdint>
#include <string>
#include <vector>

// "topic-0x20066" for topic 0x20066: the anchor the help page gives each
// topic.
std::string HelpTopicAnchor(std::uint32_t topic);

// The help file's path with ".html" in place of its extension, when that
// is a file; else the page of that name in the first of folders (relative
// to the help file's folder, as an installed program keeps its page) that
// holds it; else the page beside the help file, which then is missing.
// Paths are UTF-8.
std::string HelpPageFor(const std::string& helpFile, const std::vector<std::string>& folders);
