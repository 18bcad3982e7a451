// A stand-in for the ledger program's invoicing module, loaded by the billing tests. It
// exports the module's four functions. Each call is recorded in calls.txt beside the exchange
// file ("<function> <id> <path>" on one line), and the exchange file as it was at the call is
// kept as call<n>.TMP (n counted from 1). Then the module does what stub.cfg in the same folder
// says: "Numer=<bytes>" and "Id_faktura=<text>" are written into section [Rachunek] of the
// exchange file, and "result=<n>" is returned (1 when not given).
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string folderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeAll(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::string line;
    std::istringstream in(text);
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        out.push_back(line);
    }
    return out;
}

std::map<std::string, std::string> config(const std::string& folder) {
    std::map<std::string, std::string> out;
    for (const std::string& l : lines(readAll(folder + "/stub.cfg"))) {
        const auto eq = l.find('=');
        if (eq != std::string::npos) out[l.substr(0, eq)] = l.substr(eq + 1);
    }
    return out;
}

// Sets key=value in section [Rachunek], adding the key (and the section) when missing.
void setKey(std::vector<std::string>& file, const std::string& key, const std::string& value) {
    size_t section = file.size();
    for (size_t i = 0; i < file.size(); ++i)
        if (file[i] == "[Rachunek]") section = i;
    if (section == file.size()) {
        file.push_back("[Rachunek]");
        file.push_back(key + "=" + value);
        return;
    }
    size_t end = section + 1;
    for (; end < file.size() && !(file[end].size() > 0 && file[end][0] == '['); ++end)
        if (file[end].compare(0, key.size() + 1, key + "=") == 0) {
            file[end] = key + "=" + value;
            return;
        }
    file.insert(file.begin() + long(end), key + "=" + value);
}

int call(const char* function, int id, const char* path) {
    const std::string file = path ? path : "";
    const std::string folder = folderOf(file);
    const std::string log = folder + "/calls.txt";
    const size_t n = lines(readAll(log)).size() + 1;
    {
        std::ofstream out(log, std::ios::binary | std::ios::app);
        out << function << ' ' << id << ' ' << file << '\n';
    }
    const std::string exchange = readAll(file);
    writeAll(folder + "/call" + std::to_string(n) + ".TMP", exchange);

    const auto cfg = config(folder);
    std::vector<std::string> text = lines(exchange);
    bool changed = false;
    for (const char* key : {"Numer", "Id_faktura"}) {
        const auto it = cfg.find(key);
        if (it != cfg.end()) {
            setKey(text, key, it->second);
            changed = true;
        }
    }
    if (changed) {
        std::string out;
        for (const std::string& l : text) out += l + "\r\n";
        writeAll(file, out);
    }
    const auto result = cfg.find("result");
    return result == cfg.end() ? 1 : std::stoi(result->second);
}

} // namespace

extern "C" {
int WystawRachunek(int id, const char* path) { return call("WystawRachunek", id, path); }
int WystawFakture(int id, const char* path) { return call("WystawFakture", id, path); }
int WystawRachunekEdit(int id, const char* path) { return call("WystawRachunekEdit", id, path); }
int WystawFaktureEdit(int id, const char* path) { return call("WystawFaktureEdit", id, path); }
}
