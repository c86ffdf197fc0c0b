/*
 * Turns the argument list into a CommandLine in one pass from left to right. Each branch of Parse
 * sets one field; options with a value fetch it through a lambda that also moves the loop on, and
 * the helpers above check it. Anything wrong throws std::invalid_argument with a message naming
 * the option, which main prints before the usage text. A repeated option overwrites its earlier
 * value, and fields not mentioned keep their defaults, which the run reads as not asked for.
 */
#include "CommandLine.h"

#include <charconv>
#include <limits>
#include <sstream>
#include <stdexcept>

namespace {

// A whole number from minimum to the largest the type holds; the message gives the range either way.
template <class Number>
Number ParseNumber(const std::string& option, const std::string& text, Number minimum) {
    Number value{};
    const auto* end = text.data() + text.size();
    // from_chars skips no blanks and takes no plus sign, and a minus only for signed types. The
    // whole text must be used up: "12x" stops at the x, so stop differs from end and it is
    // refused. Empty text and numbers too large for the type come back as errors.
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || value < minimum) {
        throw std::invalid_argument(option + " needs a whole number from " + std::to_string(minimum) +
                                    " to " + std::to_string(std::numeric_limits<Number>::max()) + ", not '" +
                                    text + "'");
    }
    return value;
}

// A decimal number from minimum to maximum.
double ParseDecimal(const std::string& option, const std::string& text, double minimum, double maximum,
                    const char* range) {
    double value = 0.0;
    const auto* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The range test is written as a negated "inside" so that it also refuses "nan", which
    // from_chars accepts: every comparison with NaN is false, so testing for "below or above"
    // would let it through.
    if (text.empty() || error != std::errc() || stop != end || !(value >= minimum && value <= maximum)) {
        throw std::invalid_argument(option + " needs a number " + range + ", not '" + text + "'");
    }
    return value;
}

// An empty string in CommandLine means the option was not given, so an empty value, as from an
// unset shell variable, is refused here rather than silently falling back to the default. The
// result refers to the caller's text, which has to outlive its use.
const std::string& NonEmpty(const std::string& option, const std::string& text, const char* what) {
    if (text.empty()) {
        throw std::invalid_argument(option + " needs " + what);
    }
    return text;
}

}  // namespace

CommandLine CommandLine::Parse(const std::vector<std::string>& arguments) {
    CommandLine result;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Takes the next argument whatever it looks like, so "--view --open" asks for a view named
        // "--open". Advancing i keeps the loop from reading the value as an option, while argument
        // stays bound to the option's own name for the messages. Call it once per option, since
        // each call consumes another argument.
        auto value = [&]() -> const std::string& {
            if (i + 1 >= arguments.size()) {
                throw std::invalid_argument(argument + " needs a value");
            }
            return arguments[++i];
        };
        if (argument == "--headless") {
            result.headless = true;
        } else if (argument == "--help" || argument == "-h") {
            // Parsing goes on after this, so a bad option later in the list still throws and the
            // error wins over the help.
            result.help = true;
        } else if (argument == "--frames") {
            // The minimum of 1 refuses "--frames 0", which would end the run before its first
            // step; leaving the option out is what means no limit.
            result.frames = ParseNumber<std::int64_t>(argument, value(), 1);
        } else if (argument == "--seed") {
            // Zero is a valid seed, distinct from no seed: the field is optional, and only when it
            // is unset does the run take its seed from the system clock.
            result.seed = ParseNumber<std::uint64_t>(argument, value(), 0);
        } else if (argument == "--data-dir") {
            result.dataDirectory = NonEmpty(argument, value(), "a folder");
        } else if (argument == "--assets") {
            result.assetsDirectory = NonEmpty(argument, value(), "a folder");
        } else if (argument == "--screenshot") {
            result.screenshot = NonEmpty(argument, value(), "a file name");
        } else if (argument == "--view") {
            result.view = NonEmpty(argument, value(), "a view name");
        } else if (argument == "--services-status") {
            result.servicesStatus = ParseNumber<int>(argument, value(), 0);
        } else if (argument == "--remote-fetch-fails") {
            result.remoteFetchFails = true;
        } else if (argument == "--clock") {
            const std::string text = value();
            int hour = -1;
            int minute = -1;
            char colon = 0;
            std::istringstream in(text);
            // Leading zeros are fine because the stream reads decimal: "09:30" gives 9 and 30.
            // Reading the minutes up to the end of the text sets eof, so "09:30x" is refused for
            // the x left over. The -1 and 0 starting values are never taken for input, as a failed
            // read is caught first.
            if (!(in >> hour >> colon >> minute) || colon != ':' || !in.eof() || hour < 0 || hour > 23 ||
                minute < 0 || minute > 59) {
                throw std::invalid_argument("--clock needs a time of day as HH:MM, not '" + text + "'");
            }
            // Minutes after midnight, from 0 to 1439: "09:30" becomes 9 * 60 + 30 = 570.
            result.clockMinutes = hour * 60 + minute;
        } else if (argument == "--open") {
            result.storeOpen = true;
        } else if (argument == "--ad-fill") {
            // An explicit 0 still overrides the ad settings file, since the run tests whether the
            // optional is set and not its value.
            result.adFill = ParseDecimal(argument, value(), 0.0, 1.0, "from 0 to 1");
        } else if (argument == "--ad-latency") {
            result.adLatency = ParseDecimal(argument, value(), 0.0, 3600.0, "of seconds from 0 to 3600");
        } else if (argument == "--ad-paid") {
            result.adPaidMicros = ParseNumber<std::int64_t>(argument, value(), 0);
        } else if (argument == "--ad-fail-present") {
            result.adFailToPresent = true;
        } else if (argument == "--ad-close-early") {
            result.adCloseEarly = true;
        } else if (argument == "--exp") {
            result.exp = ParseNumber<int>(argument, value(), 1);
        } else if (argument == "--blind-box") {
            result.blindBoxes = ParseNumber<int>(argument, value(), 1);
        } else if (argument == "--ad-test-panel") {
            result.adTestPanel = true;
        } else if (argument == "--open-screen") {
            result.openScreen = NonEmpty(argument, value(), "a screen name");
        } else if (argument == "--shelf-box") {
            result.shelfBox = ParseNumber<int>(argument, value(), 0);
        } else if (argument == "--cashier-licence") {
            result.cashierLicense = true;
        } else if (argument == "--checkout-screen") {
            result.checkoutScreen = value();
            // Only these two words may get through, because the run dereferences what
            // CheckoutScreenPreview::StopFor returns for this text without testing it. An empty
            // value is refused here too.
            if (result.checkoutScreen != "cash" && result.checkoutScreen != "card") {
                throw std::invalid_argument("--checkout-screen needs cash or card, not '" +
                                            result.checkoutScreen + "'");
            }
        } else {
            throw std::invalid_argument("unknown option '" + argument + "'");
        }
    }
    return result;
}

std::string CommandLine::Usage() {
    // One string joined from adjacent literals, so each line of the output needs its own \n. The
    // synopsis and the list below it are written by hand: an option added to Parse has to be added
    // in both places. Main prints the text to stdout for --help and to stderr after a parse error.
    return "usage: shop [--headless] [--frames N] [--seed S] [--data-dir DIR] [--assets DIR] "
           "[--screenshot FILE.png] [--view NAME] [--clock HH:MM [--open]] [--services-status N] "
           "[--remote-fetch-fails] [--ad-fill F] [--ad-latency S] [--ad-paid MICROS] [--ad-fail-present] "
           "[--ad-close-early] [--ad-test-panel] [--exp N] [--blind-box N] [--open-screen NAME] [--shelf-box "
           "ROW] [--cashier-licence] [--checkout-screen cash|card] [--help]\n"
           "  --headless      run without a window or sound, as fast as possible\n"
           "  --frames N      quit after N frames and print a summary\n"
           "  --seed S        seed the random source (runs with one seed repeat)\n"
           "  --data-dir DIR  keep the saved game in DIR (default: $XDG_DATA_HOME/shop)\n"
           "  --assets DIR    read the game's assets from DIR (default: found beside the executable)\n"
           "  --screenshot F  write the last frame as a PNG (headless runs render offscreen)\n"
           "  --view NAME     look from one of the scene's named views (Spawn, Shelf, Counter, Street)\n"
           "  --clock HH:MM   set the store's game clock to that time of the saved day (store closed)\n"
           "  --open          with --clock, the store is open at that time (customers come in)\n"
           "  --services-status N   the outside services' dependency check answers N (0 available)\n"
           "  --remote-fetch-fails  every remote-configuration fetch fails, as without network\n"
           "  --ad-fill F       share of ad loads that bring an ad, 0 to 1 (the stand-in ad network)\n"
           "  --ad-latency S    seconds an ad load takes\n"
           "  --ad-paid MICROS  paid value of one ad impression, in micro-units\n"
           "  --ad-fail-present shown full-screen ads fail to present\n"
           "  --ad-close-early  without a window, full-screen ads are closed before their end\n"
           "  --exp N           grant N experience once the store is up (a level gained shows its screen)\n"
           "  --blind-box N     (debug) open the blind-box screen on a carton of N blind boxes\n"
           "  --ad-test-panel   open the ad test panel over the store (F9 opens and closes it)\n"
           "  --open-screen NAME (debug) open a screen once the store is up (OutOfEnergyPopUp, "
           "OutOfDiamondPopUp, NormalShopPopUp, PriceTagPopUp, CashierMountingPopUp, HireStaffPopup, "
           "CashPaymentPopUp, ATMPaymentPopUp, AllPriceTagPopUp)\n"
           "  --shelf-box ROW   (debug) deliver a boxed shelf of that Shelf row to the delivery bay\n"
           "  --cashier-licence (debug) buy the basic cashier licence: three cashier candidates walk in\n"
           "  --checkout-screen cash|card (debug) with --clock HH:MM --open, serve at counter 0 until a "
           "customer\n"
           "                  pays so; its screen stays open with a part of the entry made\n";
}
