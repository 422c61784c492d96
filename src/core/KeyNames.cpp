/*
 * Names SDL 1.2 key symbols and back: the irregular names come from a table, single printable
 * characters name themselves, and the keypad digits, function keys and world keys are numbered
 * within their ranges. Symbol inverts Name by trying each symbol of the key table, so a name it
 * accepts always maps back to that same name.
 */
#include "core/KeyNames.h"

#include "core/Keyboard.h"

namespace {

struct NamedKey {
    int symbol;
    const char* name;
};

// the keys whose names are not their character, a number or a range's
const NamedKey NAMED[] = {
    {8, "backspace"},      {9, "tab"},          {12, "clear"},        {13, "return"},
    {19, "pause"},         {27, "escape"},      {32, "space"},        {127, "delete"},
    {266, "[.]"},          {267, "[/]"},        {268, "[*]"},         {269, "[-]"},
    {270, "[+]"},          {271, "enter"},      {272, "equals"},      {273, "up"},
    {274, "down"},         {275, "right"},      {276, "left"},        {277, "insert"},
    {278, "home"},         {279, "end"},        {280, "page up"},     {281, "page down"},
    {300, "numlock"},      {301, "caps lock"},  {302, "scroll lock"}, {303, "right shift"},
    {304, "left shift"},   {305, "right ctrl"}, {306, "left ctrl"},   {307, "right alt"},
    {308, "left alt"},     {309, "right meta"}, {310, "left meta"},   {311, "left super"},
    {312, "right super"},  {313, "alt gr"},     {314, "compose"},     {315, "help"},
    {316, "print screen"}, {317, "sys req"},    {318, "break"},       {319, "menu"},
    {320, "power"},        {321, "euro"},
};

// the printable characters that are keys of their own: punctuation, digits, small letters
bool IsCharacterKey(int symbol) {
    // Percent is left out, and so are the capitals between '@' and '[', since the symbols use the
    // small letters.
    return (symbol >= '!' && symbol <= '@' && symbol != '%') || (symbol >= '[' && symbol <= 'z');
}

} // namespace

std::string KeyNames::Name(int symbol) {
    for (const NamedKey& key : NAMED) {
        if (key.symbol == symbol) {
            return key.name;
        }
    }
    if (IsCharacterKey(symbol)) {
        return std::string(1, static_cast<char>(symbol));
    }
    // 160 is "world 0" and 255 is "world 95".
    if (symbol >= 160 && symbol <= 255) {
        return "world " + std::to_string(symbol - 160);
    }
    // The keypad digits: 256 is "[0]" and 265 is "[9]".
    if (symbol >= 256 && symbol <= 265) {
        return "[" + std::to_string(symbol - 256) + "]";
    }
    // Counted from 281, so 282 is "f1" and 296 is "f15".
    if (symbol >= 282 && symbol <= 296) {
        return "f" + std::to_string(symbol - 281);
    }
    return "";
}

int KeyNames::Symbol(const std::string& name) {
    // An empty name is refused up front, since it would otherwise match the first symbol without a
    // name; among equal names the lowest symbol wins.
    for (int symbol = 0; symbol < Keyboard::KEY_COUNT && !name.empty(); ++symbol) {
        if (Name(symbol) == name) {
            return symbol;
        }
    }
    return -1;
}
