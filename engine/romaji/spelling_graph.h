// Every valid spelling of one answer line, as the paths from the first node to the last of a
// graph whose edges carry text: one edge for each stretch judged byte by byte, and for each
// word read as kana one edge for every spelling of the kana from one place to another. The
// spellings that depend on the next kana (the doubled consonant of the sokuon, the single n)
// are edges joined with the next kana's spelling, so that no edge needs to look ahead.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class CSpellingGraph {
  public:
    struct Edge {
        std::uint32_t to = 0;
        std::uint32_t labelBegin = 0;
        std::uint32_t labelLength = 0;
        // On the path that spells the line as the question file does.
        bool bOwn = false;
    };

    CSpellingGraph() = default;
    explicit CSpellingGraph(std::string_view answer);

    std::uint32_t EndNode() const { return static_cast<std::uint32_t>(m_firstEdge.size()) - 2; }
    std::span<const Edge> EdgesFrom(std::uint32_t node) const;
    const Edge& EdgeAt(std::uint32_t index) const { return m_edges[index]; }
    // Edges are numbered node by node, so those of a node are a range of numbers.
    std::uint32_t FirstEdgeIndex(std::uint32_t node) const { return m_firstEdge[node]; }
    std::string_view Label(const Edge& edge) const;

    // How many edges off the file's own spelling the best way from the node to the end takes.
    std::uint32_t Detour(std::uint32_t node) const { return m_detour[node]; }
    // The rest of the line from the node on that way: the file's own spelling from where the
    // way meets it again.
    void AppendCompletion(std::uint32_t node, std::string& text) const;
    // Its first character, '\0' at the end.
    char FirstOfCompletion(std::uint32_t node) const;

  private:
    class CBuilder;

    std::vector<Edge> m_edges;
    // Edges of node n are m_edges[m_firstEdge[n]] up to m_edges[m_firstEdge[n + 1]]; the entry
    // after the last node closes the list.
    std::vector<std::uint32_t> m_firstEdge{0, 0};
    std::string m_labels;
    std::vector<std::uint32_t> m_detour{0};
    std::vector<std::uint32_t> m_bestEdge{0};
    // The best way from the first node, spelled out once, and where each node it passes lies in
    // it: most ways from other nodes meet it after an edge or two and go on as a copy of it.
    std::string m_mainWay;
    std::vector<std::uint32_t> m_mainWayOffset{0};
};
