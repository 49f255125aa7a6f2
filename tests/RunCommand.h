#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include <sys/wait.h>

// A shell command's exit code (-1 when it did not exit) and its standard
// output and error together, for tests that run the programs.
struct CommandResult {
    int code;
    std::string output;
};

inline CommandResult RunCommand(const std::string& command)
{
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return {-1, ""};
    std::string output;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

// The words of a command line, apart by spaces (no quoting).
inline std::vector<std::string> SplitWords(const std::string& line)
{
    std::vector<std::string> words;
    std::string word;
    for (char c : line + " ") {
        if (c != ' ') {
            word += c;
        } else if (!word.empty()) {
            words.push_back(word);
            word.clear();
        }
    }
    return words;
}
