// The elements of HeadingVars (0..kLast), which LoadHeadingVars fills at the start of every print run and
// the forms and statements print in their headings.
#pragma once

namespace taxsuite::Heading {

inline constexpr int kEntityName = 1;         // EntityNameLine
inline constexpr int kTaxpayerName = 2;       // first name first
inline constexpr int kSpouseName = 3;         // first name first
inline constexpr int kCityStateZip = 4;       // the entity's city, state and ZIP line
inline constexpr int kJointLastFirst = 5;     // the joint name line, last name first
inline constexpr int kIdentifyingNumber = 6;  // the taxpayer's, or the entity's
inline constexpr int kSpouseNumber = 7;       // the spouse's identifying number
inline constexpr int kTaxpayerLastFirst = 8;  // the taxpayer, last name first
inline constexpr int kSpouseLastFirst = 9;    // the spouse alone, last name first
inline constexpr int kFirmName = 10;          // the preparer block from here to kPhoneText
inline constexpr int kPreparerName = 11;      // or the firm's second line
inline constexpr int kFirmAddress = 12;       // or the firm's third line
inline constexpr int kFirmCityState = 13;
inline constexpr int kFirmCityStateZip = 14;
inline constexpr int kFirmZip = 15;
inline constexpr int kFirmPhone = 16;
inline constexpr int kSelfEmployed = 17;  // "X" for a self-employed preparer
inline constexpr int kPreparerNumber = 18;
inline constexpr int kFirmNumber = 19;
inline constexpr int kPreparedDate = 20;
inline constexpr int kPhoneText = 21;  // the telephone number as 3-3-4 digits
inline constexpr int kDated = 23;      // today's date when the return asks for a dated field
inline constexpr int kSecondPhone = 24;
inline constexpr int kToday = 25;
inline constexpr int kFirmOrPreparerNumber = 26;
inline constexpr int kPreparerOrFirmNumber = 27;
inline constexpr int kReturnNumber = 30;  // from the return's base name
inline constexpr int kLast = 30;

}  // namespace taxsuite::Heading
