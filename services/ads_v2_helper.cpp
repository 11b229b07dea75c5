/*
 * Opens the settings asset's links for its market in the browser; on LudoStores the address is
 * empty.
 */
#include "services/ads_v2_helper.h"

#include "engine/platform/browser.h"
#include "services/ads_settings_v2.h"

void AdsV2Helper::OpenMarketPage() { engine::Browser::Open(AdsSettingsV2::Instance()->AppMarketURL()); }

void AdsV2Helper::OpenDeveloperPage() { engine::Browser::Open(AdsSettingsV2::Instance()->DeveloperURL()); }
