#pragma once
// Which ad network an ad request goes to; USE_ORDER takes the configured order of networks.
enum class AdsType { LudoAds = 0, Adcove = 1, Clipbay = 2, USE_ORDER = 3 };
