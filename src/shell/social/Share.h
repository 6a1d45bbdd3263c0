#pragma once

#include <optional>
#include <string>

#include "platform/display/Bitmap.h"

// Sharing a message, a link (empty for none) and a picture: through the phone's composer or share sheet where there is
// one, else on the service's web page. Each call returns at once and reports nothing back.
namespace tilvane::share {

void twitter(const std::string& message, const std::string& url, std::optional<Bitmap> image = std::nullopt);
void facebook(const std::string& message, const std::string& url, std::optional<Bitmap> image = std::nullopt);
void line(const std::string& message, const std::string& url, std::optional<Bitmap> image = std::nullopt);

// The system's share sheet; false off the phones, where there is none.
bool nativeShare(const std::string& message, const std::string& url, std::optional<Bitmap> image = std::nullopt);

void recommendFriends();

}  // namespace tilvane::share
