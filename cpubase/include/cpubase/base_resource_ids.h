// Resource identifiers that the plug-in base reads from each chip library's
// resources (the library's own table and its satellites'). Each chip's tables
// give these resources under these ids; a chip declares only its own ids
// beside them. The settings messages' string ids are declared with their
// texts (settings_messages.h).
#pragma once

// The library's icon and its strip of page images.
constexpr unsigned kIconResourceId = 1000;
constexpr unsigned kBitmapResourceId = 1001;
// A chip description file that does not read: "Error: File %s\nMessage: %s".
constexpr unsigned kDescriptionErrorStringId = 1008;
// The result words of the generation's records.
constexpr unsigned kResultSucceededStringId = 1009;
constexpr unsigned kResultFailedStringId = 1010;
// The headers of the core page's exception list.
constexpr unsigned kExceptionNumberColumnStringId = 1011;
constexpr unsigned kExceptionTypeColumnStringId = 1012;
constexpr unsigned kExceptionHandlerColumnStringId = 1013;
