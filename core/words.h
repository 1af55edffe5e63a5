// The words the core says to people, in the program's language. The core knows no Qt: a text
// goes through words(context, text), and the program that shows it answers with the user's
// language once at start (setWords); without an answer, as in the command-line programs and
// the tests, the English text comes back. lupdate finds words() and utf8Words() as it finds
// translate(), and VESTORA_WORDS_NOOP as QT_TRANSLATE_NOOP (translations/CMakeLists.txt).
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Marks text for translation where it is only named (a table's caption); the shell translates
// it in context when it shows it.
#define VESTORA_WORDS_NOOP(context, text) text

namespace vestora {

// Takes a context and an English text (both literals) and returns the text in the user's
// language, as 8-bit text in the system's encoding like every core text.
using WordsFunction = std::string (*)(const char* context, const char* text);

namespace detail {
inline WordsFunction wordsFunction = nullptr;
inline WordsFunction utf8WordsFunction = nullptr;
} // namespace detail

// Sets the translation once at start, before any work runs beside the window; nullptr gives
// the English texts back.
inline void setWords(WordsFunction function) {
    detail::wordsFunction = function;
}

// The same for utf8Words: the one function answers in UTF-8 instead of the system's encoding.
inline void setUtf8Words(WordsFunction function) {
    detail::utf8WordsFunction = function;
}

// text in the user's language; the English text where none was set or none is known.
[[nodiscard]] inline std::string words(const char* context, const char* text) {
    return detail::wordsFunction ? detail::wordsFunction(context, text) : std::string(text);
}

// words() in UTF-8, for the texts that are UTF-8 whatever the system (a Failure's reason): on
// Windows the system's 8-bit encoding would turn an accented letter into another one there.
[[nodiscard]] inline std::string utf8Words(const char* context, const char* text) {
    return detail::utf8WordsFunction ? detail::utf8WordsFunction(context, text) : std::string(text);
}

// text with %1 to %9 replaced by arguments in their order, as QString::arg does, so that a
// translation can put them where its language wants them. A % not before 1 to the number of
// arguments stays as it is.
[[nodiscard]] inline std::string withArguments(std::string_view text,
                                               std::initializer_list<std::string_view> arguments) {
    std::string made;
    made.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        const auto number = static_cast<std::size_t>(next - '0');
        if (text[i] == '%' && next >= '1' && next <= '9' && number <= arguments.size()) {
            made += *(arguments.begin() + (number - 1));
            ++i;
        } else {
            made += text[i];
        }
    }
    return made;
}

} // namespace vestora
