#pragma once

#include <string>
#include <string_view>

// The addresses the game hands to the system to open, in one place. The privacy page lives on
// the project's own domain; the store page is built from the package identifier the platform
// reports at run time.
namespace app_links {

inline constexpr std::string_view kPrivacyPolicyUrl = "https://farkle.example/privacy";
// The identifier the app reports as its own package, on the project's domain reversed.
inline constexpr std::string_view kPackageId = "example.farkle";

inline constexpr std::string_view kStoreScheme = "market";
inline constexpr std::string_view kStorePage = "details";
inline constexpr std::string_view kStoreIdParameter = "id";

// The store's details page of a package: market://details?id=PACKAGE.
inline std::string storeDetailsPage(std::string_view packageId) {
  std::string address(kStoreScheme);
  address.append("://").append(kStorePage).append("?").append(kStoreIdParameter).append("=");
  address.append(packageId);
  return address;
}

}  // namespace app_links
