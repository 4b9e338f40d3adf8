// The console messages and exit statuses of `lossless`, in one place.
#pragma once

namespace lossless {

enum kilepesi_kod : int {
  kod_rendben = 0,  // the verdict was written
  kod_hiba = 1,     // any run that wrote no verdict
};

inline constexpr char kHianyzoParameter[] = "Hianyzo parameter!\n";
inline constexpr char kUgyanazAFajl[] = "A bemeneti es a kimeneti fajl ugyanaz!";
inline constexpr char kHibasFajlnev[] = "Hibas fajlnev!";
inline constexpr char kHibasKimenetiFajl[] = "Hibas kimeneti fajl!";
inline constexpr char kOlvasasiHiba[] = "Olvasasi hiba!";
inline constexpr char kNincsElegMemoria[] = "Nincs eleg memoria!";
inline constexpr char kKesz[] = "Kesz!";

// The verdict lines; 0xE9 is the one-byte e-acute of ISO-8859-1/2 and Windows-1250.
inline constexpr char kVesztesegmentes[] = "vesztes\xE9gmentes";
inline constexpr char kNemVesztesegmentes[] = "nem vesztes\xE9gmentes";

}  // namespace lossless
