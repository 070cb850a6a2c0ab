// Prints the expected values of the crypto tests as C++ tables, computed by the C# runtime's own
// System.Security.Cryptography, Convert and Encoding. Run once by hand; the output is committed:
//   mcs Expected.cs -out:/tmp/expected.exe && mono /tmp/expected.exe > ../CryptoExpected.inc
using System;
using System.Collections.Generic;
using System.IO;
using System.Security.Cryptography;
using System.Text;

static class Expected {
    static readonly TextWriter Out = Console.Out;

    static string Hex(byte[] bytes) {
        var sb = new StringBuilder();
        foreach (var b in bytes) sb.Append(b.ToString("x2"));
        return sb.ToString();
    }

    static byte[] FromHex(string hex) {
        var bytes = new byte[hex.Length / 2];
        for (int i = 0; i < bytes.Length; i++) bytes[i] = Convert.ToByte(hex.Substring(i * 2, 2), 16);
        return bytes;
    }

    static string Units(string s) {
        var parts = new List<string>();
        foreach (char c in s) parts.Add(((int)c).ToString("X4"));
        return string.Join(" ", parts.ToArray());
    }

    // A C++ string literal; every byte outside printable ASCII (and quotes, backslashes) becomes an escape that cannot
    // swallow the next character.
    static string Lit(string s) {
        var sb = new StringBuilder("\"");
        foreach (char c in s) {
            if (c == '"' || c == '\\') sb.Append('\\').Append(c);
            else if (c == '\n') sb.Append("\\n");
            else if (c == '\r') sb.Append("\\r");
            else if (c == '\t') sb.Append("\\t");
            else if (c < 0x20 || c > 0x7e) sb.Append("\\").Append(Convert.ToString((int)c, 8).PadLeft(3, '0'));
            else sb.Append(c);
        }
        return sb.Append('"').ToString();
    }

    static string Utf8Hex(string s) { return Hex(Encoding.UTF8.GetBytes(s)); }

    static void Md5Cases() {
        var cases = new[] {
            new[] {"empty", ""},
            new[] {"one_letter", "a"},
            new[] {"abc", "abc"},
            new[] {"message_digest", "message digest"},
            new[] {"alphabet", "abcdefghijklmnopqrstuvwxyz"},
            new[] {"fox", "The quick brown fox jumps over the lazy dog"},
            new[] {"package_identifier", "com.demo.wendrake"},
            new[] {"non_ascii", "h\u00e9llo w\u00f6rld \u2713 \u4e2d\u6587 \U0001F600"},
            new[] {"block_boundary_55", new string('x', 55)},
            new[] {"block_boundary_56", new string('x', 56)},
            new[] {"block_boundary_64", new string('x', 64)},
            new[] {"long_text", new string('0', 1000)},
        };
        Out.WriteLine("inline const Md5Case kMd5Cases[] = {");
        using (var md5 = MD5.Create()) {
            foreach (var c in cases) {
                var bytes = Encoding.UTF8.GetBytes(c[1]);
                Out.WriteLine("    {{{0}, {1}, {2}}},", Lit(c[0]), Lit(Hex(bytes)), Lit(Hex(md5.ComputeHash(bytes))));
            }
        }
        Out.WriteLine("};");
        Out.WriteLine();
    }

    static void Base64Cases() {
        var all = new byte[256];
        for (int i = 0; i < 256; i++) all[i] = (byte)i;
        var enc = new List<KeyValuePair<string, byte[]>> {
            new KeyValuePair<string, byte[]>("empty", new byte[0]),
            new KeyValuePair<string, byte[]>("one_byte", Encoding.UTF8.GetBytes("f")),
            new KeyValuePair<string, byte[]>("two_bytes", Encoding.UTF8.GetBytes("fo")),
            new KeyValuePair<string, byte[]>("three_bytes", Encoding.UTF8.GetBytes("foo")),
            new KeyValuePair<string, byte[]>("four_bytes", Encoding.UTF8.GetBytes("foob")),
            new KeyValuePair<string, byte[]>("five_bytes", Encoding.UTF8.GetBytes("fooba")),
            new KeyValuePair<string, byte[]>("six_bytes", Encoding.UTF8.GetBytes("foobar")),
            new KeyValuePair<string, byte[]>("plus_and_slash", new byte[] {0xfb, 0xff, 0xbf}),
            new KeyValuePair<string, byte[]>("every_byte", all),
            new KeyValuePair<string, byte[]>("non_ascii_text", Encoding.UTF8.GetBytes("\u00e9\u4e2d\U0001F600")),
            new KeyValuePair<string, byte[]>("abc_twice", Encoding.UTF8.GetBytes(
                Convert.ToBase64String(Encoding.UTF8.GetBytes("abc")))),
        };
        Out.WriteLine("inline const Base64EncodeCase kBase64EncodeCases[] = {");
        foreach (var c in enc)
            Out.WriteLine("    {{{0}, {1}, {2}}},", Lit(c.Key), Lit(Hex(c.Value)), Lit(Convert.ToBase64String(c.Value)));
        Out.WriteLine("};");
        Out.WriteLine();

        var dec = new[] {
            new[] {"plain", "YWJj"},
            new[] {"one_pad", "YWI="},
            new[] {"two_pads", "YQ=="},
            new[] {"empty", ""},
            new[] {"only_space", " "},
            new[] {"trailing_newline", "YWJj\n"},
            new[] {"inner_space", "YW Jj"},
            new[] {"leading_space", " YWJj"},
            new[] {"crlf_between_groups", "Zm9v\r\nYmFy"},
            new[] {"tab_after_pad", "YWJjZA==\t"},
            new[] {"space_between_pads", "YQ= ="},
            new[] {"nonzero_trailing_bits", "YR=="},
            new[] {"missing_two_pads", "YQ"},
            new[] {"missing_one_pad", "YQ="},
            new[] {"not_multiple_of_four", "YWJjZA"},
            new[] {"five_chars", "YWJjZ"},
            new[] {"only_pads", "===="},
            new[] {"three_pads", "Y==="},
            new[] {"pad_in_middle", "ab=c"},
            new[] {"pad_then_data", "YWJjZA=A"},
            new[] {"data_after_padded_group", "YQ==YQ=="},
            new[] {"bad_characters", "@@@@"},
            new[] {"url_alphabet", "-_-_"},
            new[] {"non_ascii_character", "YW\u00e9j"},
            new[] {"nul_character", "YW\0j"},
        };
        Out.WriteLine("inline const Base64DecodeCase kBase64DecodeCases[] = {");
        foreach (var c in dec) {
            string ok = "false", bytes = "";
            try { bytes = Hex(Convert.FromBase64String(c[1])); ok = "true"; } catch (FormatException) {}
            Out.WriteLine("    {{{0}, {1}, {2}, {3}}},", Lit(c[0]), Lit(Utf8Hex(c[1])), ok, Lit(bytes));
        }
        Out.WriteLine("};");
        Out.WriteLine();
    }

    static byte[] Transform(ICryptoTransform t, byte[] input) {
        return t.TransformFinalBlock(input, 0, input.Length);
    }

    static void DesCases() {
        var key1 = Encoding.UTF8.GetBytes("5e8f3a1c");  // the shape the SDK uses: 8 hex digits, key = IV
        var key2 = FromHex("133457799bbcdff1");
        var iv2 = FromHex("0102030405060708");
        var cases = new List<object[]> {
            new object[] {"empty_is_one_pad_block", key1, key1, new byte[0]},
            new object[] {"one_byte", key1, key1, Encoding.UTF8.GetBytes("a")},
            new object[] {"seven_bytes", key1, key1, Encoding.UTF8.GetBytes("abcdefg")},
            new object[] {"eight_bytes_adds_full_block", key1, key1, Encoding.UTF8.GetBytes("abcdefgh")},
            new object[] {"nine_bytes", key1, key1, Encoding.UTF8.GetBytes("abcdefghi")},
            new object[] {"get_wrapping", key1, key1, Encoding.UTF8.GetBytes(
                "destination=https://api.example.test/strategy&fun_ids=124,125&ver=1.0.3")},
            new object[] {"non_ascii", key1, key1, Encoding.UTF8.GetBytes("{\"name\":\"\u4e2d\u6587 \u00e9\"}")},
            new object[] {"other_key_and_iv", key2, iv2, Encoding.UTF8.GetBytes("Now is the time for all ")},
            new object[] {"zero_iv", key2, new byte[8], new byte[16]},
        };
        Out.WriteLine("inline const DesCase kDesCases[] = {");
        using (var des = DES.Create()) {
            des.Mode = CipherMode.CBC;
            des.Padding = PaddingMode.PKCS7;
            foreach (var c in cases) {
                var key = (byte[])c[1];
                var iv = (byte[])c[2];
                var plain = (byte[])c[3];
                var cipher = Transform(des.CreateEncryptor(key, iv), plain);
                Out.WriteLine("    {{{0}, {1}, {2}, {3}, {4}, {5}}},", Lit((string)c[0]), Lit(Hex(key)), Lit(Hex(iv)),
                              Lit(Hex(plain)), Lit(Hex(cipher)), Lit(Convert.ToBase64String(cipher)));
            }
        }
        Out.WriteLine("};");
        Out.WriteLine();

        // Ciphers whose last block deciphers to the given bytes (made without padding), then deciphered with PKCS#7.
        var tails = new[] {
            new[] {"pad_one", "41424344454647" + "01"},
            new[] {"pad_full_block", "0808080808080808"},
            new[] {"pad_three", "4142434445" + "030303"},
            new[] {"pad_zero", "41424344454647" + "00"},
            new[] {"pad_nine", "41424344454647" + "09"},
            new[] {"pad_inconsistent", "4142434445" + "020303"},
            new[] {"pad_inconsistent_far_byte", "41" + "07070707070707".Substring(0, 2) + "0607070707" + "07"},
            new[] {"two_blocks_last_full_pad", "4142434445464748" + "0808080808080808"},
        };
        Out.WriteLine("inline const DesDecryptCase kDesDecryptCases[] = {");
        using (var des = DES.Create()) {
            des.Mode = CipherMode.CBC;
            foreach (var t in tails) {
                des.Padding = PaddingMode.None;
                var cipher = Transform(des.CreateEncryptor(key2, iv2), FromHex(t[1]));
                des.Padding = PaddingMode.PKCS7;
                string ok = "false", plain = "";
                try { plain = Hex(Transform(des.CreateDecryptor(key2, iv2), cipher)); ok = "true"; }
                catch (Exception) {}
                Out.WriteLine("    {{{0}, {1}, {2}, {3}, {4}, {5}}},", Lit(t[0]), Lit(Hex(key2)), Lit(Hex(iv2)),
                              Lit(Hex(cipher)), ok, Lit(plain));
            }
            foreach (var c in new[] {new[] {"empty_cipher", ""}, new[] {"seven_bytes", "00112233445566"},
                                     new[] {"nine_bytes", "001122334455667788"}}) {
                string ok = "false", plain = "";
                try { plain = Hex(Transform(des.CreateDecryptor(key2, iv2), FromHex(c[1]))); ok = "true"; }
                catch (Exception) {}
                Out.WriteLine("    {{{0}, {1}, {2}, {3}, {4}, {5}}},", Lit(c[0]), Lit(Hex(key2)), Lit(Hex(iv2)),
                              Lit(c[1]), ok, Lit(plain));
            }
        }
        Out.WriteLine("};");
        Out.WriteLine();

        var keys = new[] {
            new[] {"ordinary", "133457799bbcdff1"},
            new[] {"weak_ones", "0101010101010101"},
            new[] {"weak_ones_without_parity", "0000000000000000"},
            new[] {"weak_e0f1", "e0e0e0e0f1f1f1f1"},
            new[] {"semi_weak", "01fe01fe01fe01fe"},
            new[] {"semi_weak_1f_e0", "1fe01fe00ef10ef1"},
            new[] {"seven_bytes", "01020304050607"},
            new[] {"nine_bytes", "010203040506070809"},
        };
        Out.WriteLine("inline const DesKeyCase kDesKeyCases[] = {");
        using (var des = DES.Create()) {
            foreach (var k in keys) {
                string ok = "false";
                try { Transform(des.CreateEncryptor(FromHex(k[1]), iv2), new byte[3]); ok = "true"; }
                catch (Exception) {}
                Out.WriteLine("    {{{0}, {1}, {2}}},", Lit(k[0]), Lit(k[1]), ok);
            }
        }
        Out.WriteLine("};");
        Out.WriteLine();
    }

    static void Utf8Cases() {
        var enc = new[] {
            new[] {"empty", ""},
            new[] {"ascii", "abc"},
            new[] {"two_byte", "h\u00e9llo"},
            new[] {"three_byte", "\u20ac\u4e2d"},
            new[] {"surrogate_pair", "\U0001D11E"},
            new[] {"highest_code_point", "\U0010FFFF"},
            new[] {"byte_order_mark_kept", "\uFEFFa"},
            new[] {"embedded_nul", "a\0b"},
            new[] {"lone_high_surrogate", "\uD800"},
            new[] {"lone_low_surrogate", "\uDC00"},
            new[] {"lone_high_between_letters", "a\uD800b"},
            new[] {"reversed_pair", "\uDC00\uD800"},
        };
        Out.WriteLine("inline const Utf8EncodeCase kUtf8EncodeCases[] = {");
        foreach (var c in enc)
            Out.WriteLine("    {{{0}, {1}, {2}}},", Lit(c[0]), Lit(Units(c[1])), Lit(Hex(Encoding.UTF8.GetBytes(c[1]))));
        Out.WriteLine("};");
        Out.WriteLine();

        var dec = new[] {
            new[] {"empty", ""},
            new[] {"ascii", "616263"},
            new[] {"two_byte", "68c3a96c6c6f"},
            new[] {"four_byte", "f09d849e"},
            new[] {"highest_code_point", "f48fbfbf"},
            new[] {"byte_order_mark_kept", "efbbbf61"},
            new[] {"lone_continuation", "80"},
            new[] {"two_continuations", "8080"},
            new[] {"byte_ff", "ff"},
            new[] {"byte_c0", "c0"},
            new[] {"overlong_slash", "c0af"},
            new[] {"overlong_nul_three", "e08080"},
            new[] {"encoded_surrogate", "eda080"},
            new[] {"above_highest", "f4908080"},
            new[] {"f5_lead", "f5808080"},
            new[] {"truncated_two_byte_at_end", "61c3"},
            new[] {"truncated_three_byte", "e282"},
            new[] {"truncated_three_byte_then_letter", "e28261"},
            new[] {"truncated_four_byte_then_letter", "f09f9861"},
            new[] {"valid_then_bad_lead", "41e2828242ff43"},
            new[] {"out_of_range_second_byte_then_letter", "e08041"},
            new[] {"overlong_four_byte", "f0808080"},
            new[] {"overlong_four_byte_max", "f08fbfbf"},
            new[] {"truncated_prefix_then_letter", "e0a041"},
            new[] {"truncated_at_end", "e180"},
            new[] {"truncated_four_byte_at_end", "f09f98"},
            new[] {"truncated_four_byte_after_two", "f1808041"},
            new[] {"lead_then_letter", "c241"},
            new[] {"lead_then_ascii_then_continuation", "e228a1"},
            new[] {"c1_lead", "c180"},
            new[] {"lead_then_lead", "c3c3a9"},
        };
        var strict = new UTF8Encoding(false, true);
        Out.WriteLine("inline const Utf8DecodeCase kUtf8DecodeCases[] = {");
        foreach (var c in dec) {
            var bytes = FromHex(c[1]);
            string valid = "true";
            try { strict.GetString(bytes); } catch (ArgumentException) { valid = "false"; }
            Out.WriteLine("    {{{0}, {1}, {2}, {3}}},", Lit(c[0]), Lit(c[1]), Lit(Units(Encoding.UTF8.GetString(bytes))),
                          valid);
        }
        Out.WriteLine("};");
    }

    static void Main() {
        Console.OutputEncoding = new UTF8Encoding(false);
        Out.NewLine = "\n";
        Out.WriteLine("// Generated by gen/Expected.cs with the C# runtime; do not edit by hand.");
        Out.WriteLine("// Hex texts are lower-case bytes; unit lists are UTF-16 code units in upper-case hex.");
        Out.WriteLine();
        Md5Cases();
        Base64Cases();
        DesCases();
        Utf8Cases();
    }
}
