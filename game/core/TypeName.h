#pragma once
#include <cxxabi.h>

#include <cstdlib>
#include <string>
#include <typeinfo>

// The unqualified class name of T ("GameManager"), used to name objects made for singletons.
template <class T>
std::string TypeName() {
    int status = 0;
    char* d = abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status);
    std::string full = status == 0 && d ? d : typeid(T).name();
    std::free(d);
    size_t colon = full.rfind("::");
    return colon == std::string::npos ? full : full.substr(colon + 2);
}
