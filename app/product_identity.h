#pragma once
// The fixed texts that name the program and its maker. The maker's
// details are placeholders of ours on a reserved example domain.

inline constexpr const char* product_name = "Kerfwise";
inline constexpr const char* product_version = "5.18.21.4";
inline constexpr const char* maker_name = "Brindlemoor Software";
inline constexpr const char* maker_web_address = "https://www.example.com/kerfwise";
inline constexpr const char* maker_support_email = "support@example.com";
// The short labels of the two optimisers in the About window's version
// lines.
inline constexpr const char* rectangular_optimiser_label = "Sheets";
inline constexpr const char* linear_optimiser_label = "Bars";
