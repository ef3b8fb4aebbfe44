#pragma once

#include <QString>

// The web pages the companion programs open in the user's browser.
namespace companions {

enum class Site {
    MakerProductPage,   // caldrix's "製品ページ"
    ProductEditionPage, // fennick's "製品版のページへ"
};

QString webAddress(Site site);

// Opens the page in the browser; a failure is reported with its address.
bool openSite(Site site);

} // namespace companions
