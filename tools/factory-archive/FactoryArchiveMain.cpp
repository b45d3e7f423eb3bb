// Packs readable preset files into a plug-in's Factory.zip.
//
// Each input is the XML of a plug-in state, laid out for people to read; each
// becomes one archive entry named after the file with the patch extension,
// holding the state in the binary form the plug-in reads: "VC2!", a 32-bit
// little-endian length, the XML on one line and a zero byte.
//
// usage: velmora-factory-archive <output.zip> <patch extension> <preset.xml>...

#include <juce_core/juce_core.h>

namespace
{
    juce::MemoryBlock toPluginState (const juce::XmlElement& xml)
    {
        const auto text = xml.toString (juce::XmlElement::TextFormat().singleLine());
        const auto utf8 = text.toRawUTF8();
        const auto length = (juce::uint32) std::strlen (utf8);

        juce::MemoryOutputStream out;
        out.writeInt (0x21324356); // "VC2!" in little-endian order
        out.writeInt ((int) length);
        out.write (utf8, length);
        out.writeByte (0);
        return out.getMemoryBlock();
    }
}

int main (int argc, char* argv[])
{
    if (argc < 4)
    {
        std::cerr << "usage: velmora-factory-archive <output.zip> <patch extension> <preset.xml>...\n";
        return 2;
    }

    const juce::File output (juce::File::getCurrentWorkingDirectory().getChildFile (argv[1]));
    const juce::String extension (argv[2]);

    juce::ZipFile::Builder builder;
    juce::OwnedArray<juce::MemoryBlock> states;
    // A fixed time keeps the archive the same from build to build.
    const juce::Time entryTime (2026, 0, 1, 0, 0);

    for (int i = 3; i < argc; ++i)
    {
        const juce::File source (juce::File::getCurrentWorkingDirectory().getChildFile (argv[i]));
        const auto xml = juce::XmlDocument::parse (source);

        if (xml == nullptr || ! xml->hasTagName ("Parameters"))
        {
            std::cerr << "not a plug-in state: " << source.getFullPathName() << "\n";
            return 1;
        }

        auto* state = states.add (new juce::MemoryBlock (toPluginState (*xml)));
        builder.addEntry (new juce::MemoryInputStream (*state, false), 9,
                          source.getFileNameWithoutExtension() + "." + extension, entryTime);
    }

    output.deleteFile();
    juce::FileOutputStream stream (output);

    if (! stream.openedOk() || ! builder.writeToStream (stream, nullptr))
    {
        std::cerr << "cannot write " << output.getFullPathName() << "\n";
        return 1;
    }

    return 0;
}
