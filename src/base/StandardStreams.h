#pragma once

// For the start of a program, before it opens anything: a launcher may start it with a standard stream closed, and the
// next file it opened would then take that stream's number and get what is written to the stream, or be read as its
// input.
namespace tilvane {

// Opens /dev/null for each of the three standard streams that is closed. False when that cannot be opened.
bool openClosedStandardStreams();

}  // namespace tilvane
