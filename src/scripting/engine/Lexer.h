#pragma once

#include "scripting/engine/ScriptError.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kelrin::script {

enum class Tok : std::uint8_t {
    End,
    Identifier,
    Integer,
    Real,
    String,
    // Symbols.
    Plus,
    Minus,
    Star,
    Slash,
    Equal,
    NotEqual,
    Less,
    LessEqual,
    Greater,
    GreaterEqual,
    Assign,
    LParen,
    RParen,
    LBracket,
    RBracket,
    Comma,
    Semicolon,
    Colon,
    Dot,
    DotDot,
    Caret,
    At,
    // Reserved words.
    And,
    Array,
    As,
    Begin,
    Case,
    Const,
    Div,
    Do,
    Downto,
    Else,
    EndKw,
    Except,
    Finally,
    For,
    Function,
    If,
    Implementation,
    In,
    Initialization,
    Finalization,
    Interface,
    Is,
    Mod,
    Nil,
    Not,
    Of,
    Or,
    Procedure,
    Program,
    Raise,
    Repeat,
    Shl,
    Shr,
    Then,
    To,
    Try,
    Type,
    Unit,
    Until,
    Uses,
    Var,
    While,
    With,
    Xor,
};

// A piece of a string literal: text, or a parameter reference written inside it ("$1" is
// the host's zzzParam1, "*1" its zzzAllParam1), which the parser joins to the text.
struct StringPiece {
    std::string text; // the text, or the host name a reference stands for
    bool reference = false;
};

struct Token {
    Tok kind = Tok::End;
    Position at;
    std::size_t offset = 0; // of the first byte in the source
    std::size_t length = 0;
    std::string text; // an identifier as written
    std::int64_t integer = 0;
    double real = 0;
    std::vector<StringPiece> pieces; // a string literal, quoted parts and #codes joined
};

// A compiler directive, "{$R *.dfm}": its text after the "$", and the index of the token it
// stands before.
struct Directive {
    std::string text;
    Position at;
    std::size_t beforeToken = 0;
};

// The source as tokens. Names and reserved words are found without regard to case; the
// three comment forms are skipped. A "$" with one digit from 1 to 9 outside a string is the
// host name zzzParam followed by the digit, so a parameter is a value and never source.
class Lexer {
public:
    Lexer(std::string_view source, std::uint16_t unit);

    // Every token, the last one End; a CompileError for text that is no token.
    std::vector<Token> tokens();
    // The directives among the comments, once tokens() has run.
    const std::vector<Directive>& directives() const { return m_directives; }

private:
    Token next();
    void skipBlank();
    Token make(Tok kind, std::size_t start) const;
    Token identifier(std::size_t start);
    Token number(std::size_t start);
    Token hexNumber(std::size_t start);
    Token stringLiteral(std::size_t start);
    void quoted(std::vector<StringPiece>& pieces);
    void charCode(std::vector<StringPiece>& pieces);
    Token symbol(std::size_t start);
    Position here() const;
    [[noreturn]] void fail(const std::string& message) const;

    std::string_view m_source;
    std::uint16_t m_unit;
    std::size_t m_pos = 0;
    std::uint32_t m_line = 1;
    std::size_t m_lineStart = 0;
    std::size_t m_tokenCount = 0;
    std::vector<Directive> m_directives;
};

// The reserved word spelled by a name, or Tok::Identifier.
Tok reservedWord(std::string_view name);
// How a token shows in an error: the word or symbol, or "end of file".
std::string tokenText(const Token& token);

} // namespace kelrin::script
