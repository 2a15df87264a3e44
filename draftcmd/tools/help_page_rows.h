// ZrvOpenHtml: the help and information pages of the suite's menus, opened with the
// shell's "open" verb. Three addresses of the menus stand for pages of the install
// folder; any other address is opened only when it names a file inside the install root.
#pragma once

// The page opened for an address of the menus (compared without regard to case): a path
// relative to the install root; null for other addresses.
const wchar_t* HelpPageFor(const wchar_t* address);
// (ZrvOpenHtml address); no value.
int ZrvOpenHtml();
